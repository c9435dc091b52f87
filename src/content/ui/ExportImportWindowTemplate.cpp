/*
 * Builds the export and import window: a card with the two actions and their texts, and a question
 * placed over it. The three captions start empty and nothing here touches the save or any file.
 * The pop-up settings and the ExportImportWindow component come after the whole tree is built.
 */
#include "content/ui/ExportImportWindowTemplate.h"

#include "content/ui/UiStyle.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/base/WindowInfo.h"
#include "ui/recovery/ExportImportWindow.h"

namespace Pylon {
namespace {

using Platform::Vector2;

constexpr Vector2 kCardSize{500, 660};
constexpr float kTextWidth = 460;

}  // namespace

Platform::GameObject* ExportImportWindowTemplate::Build(Platform::Transform* parent) {
    Platform::GameObject* win = UiStyle::WindowRoot("ExportImportWindow", parent);
    Platform::Transform* card = &UiStyle::PopupCard(win, kCardSize)->transform();
    UiStyle::Title(card, "EXPORT / IMPORT", "Title", 34);
    UiStyle::CloseButton(card);
    UiStyle::Caption("Folder", card, "", UiStyle::kSmallFont, {kTextWidth, 80}, {0, 205},
                     UiStyle::kTextDim);
    UiStyle::Button("btnExport", card, UiStyle::ButtonKind::Primary, {300, 64}, {0, 120}, "EXPORT");
    UiStyle::Caption("Offer", card, "", UiStyle::kSmallFont, {kTextWidth, 110}, {0, 10},
                     UiStyle::kText);
    UiStyle::Button("btnImport", card, UiStyle::ButtonKind::Secondary, {300, 64}, {0, -85},
                    "IMPORT");
    // The tallest text, for several result lines: it spans -145 to -315, between the IMPORT
    // button's lower edge at -117 and the card's at -330.
    UiStyle::Caption("Result", card, "", UiStyle::kSmallFont, {kTextWidth, 170}, {0, -230},
                     UiStyle::kText);

    // A child of the window rather than of the card, and created after it, so that it can lie over
    // the card.
    UiStyle::Question(&win->transform(), "IMPORT?", "IMPORT");  // asked before an import

    UiStyle::PopupInfo(win, Tandem::OpenAnimType::Alpha);
    win->AddComponent<Tandem::ExportImportWindow>();
    return win;
}

void ExportImportWindowTemplate::Register() {
    Platform::Templates::Register(kPath, Build);
}

}  // namespace Pylon
