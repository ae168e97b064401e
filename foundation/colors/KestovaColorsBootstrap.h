#pragma once
// Bootstrap-style colour themes: each theme maps role names ("Primary",
// "Danger", "Light" ...) to opaque colours. Every theme but Default5 has the
// same 19 roles in ascending order ("Cyan" ... "Yellow"); Default5 adds
// "Black", "Blue", "White" and "Gray100" to "Gray900" (31 roles).
// Each call builds a new Dictionary that the caller owns.

#include "framework/core/Dictionary.h"
#include "framework/core/Ref.h"

namespace KestovaColors::Bootstrap {

// All 23 themes, theme name to theme table: "Default5", "Default", then the
// named themes alphabetically ("Cerulean" ... "Yeti").
fw::Ref<fw::Dictionary> toDictionary();

namespace Default5 { fw::Ref<fw::Dictionary> toDictionary(); }
namespace Default { fw::Ref<fw::Dictionary> toDictionary(); }
namespace Cerulean { fw::Ref<fw::Dictionary> toDictionary(); }
namespace Cosmo { fw::Ref<fw::Dictionary> toDictionary(); }
namespace Cyborg { fw::Ref<fw::Dictionary> toDictionary(); }
namespace Darkly { fw::Ref<fw::Dictionary> toDictionary(); }
namespace Flatly { fw::Ref<fw::Dictionary> toDictionary(); }
namespace Journal { fw::Ref<fw::Dictionary> toDictionary(); }
namespace Litera { fw::Ref<fw::Dictionary> toDictionary(); }
namespace Lumen { fw::Ref<fw::Dictionary> toDictionary(); }
namespace Lux { fw::Ref<fw::Dictionary> toDictionary(); }
namespace Materia { fw::Ref<fw::Dictionary> toDictionary(); }
namespace Minty { fw::Ref<fw::Dictionary> toDictionary(); }
namespace Pulse { fw::Ref<fw::Dictionary> toDictionary(); }
namespace Sandstone { fw::Ref<fw::Dictionary> toDictionary(); }
namespace Simplex { fw::Ref<fw::Dictionary> toDictionary(); }
namespace Sketchy { fw::Ref<fw::Dictionary> toDictionary(); }
namespace Slate { fw::Ref<fw::Dictionary> toDictionary(); }
namespace Solar { fw::Ref<fw::Dictionary> toDictionary(); }
namespace Spacelab { fw::Ref<fw::Dictionary> toDictionary(); }
namespace Superhero { fw::Ref<fw::Dictionary> toDictionary(); }
namespace United { fw::Ref<fw::Dictionary> toDictionary(); }
namespace Yeti { fw::Ref<fw::Dictionary> toDictionary(); }

}  // namespace KestovaColors::Bootstrap
