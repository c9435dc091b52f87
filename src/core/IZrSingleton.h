#pragma once

namespace Tandem {

// Common base of the plain singletons; carries nothing.
class IZrSingleton {};

}  // namespace Tandem
