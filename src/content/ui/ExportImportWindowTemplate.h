#pragma once

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Pylon {

// Export and import of the save: a modal card with the data folder, EXPORT, the offered file
// and IMPORT, the result lines, the X, and the question an import asks over it.
class ExportImportWindowTemplate {
public:
    static constexpr const char* kPath = "ui/Win_ExportImportWindow";

    static Platform::GameObject* Build(Platform::Transform* parent);
    static void Register();
};

}  // namespace Pylon
