#pragma once

#include "Engine/Graphics/Material.h"
#include "Engine/Scene/Template.h"
#include "Engine/Text/Font.h"
#include "Nimbra/AssetLists/Base/GenericBundle.h"
#include "Nimbra/Localization/LocalizationContainer.h"

namespace Nimbra {

using FontBundle = GenericBundle<Engine::Font>;
using LocalizationBundle = GenericBundle<LocalizationContainer>;
using MaterialBundle = GenericBundle<Engine::Material>;
using ObjectTemplateBundle = GenericBundle<Engine::Template>;
using TextBundle = GenericBundle<Engine::TextAsset>;

// The engine interprets neither meshes nor shader variants, so these hold the files as they are.
using FBXBundle = GenericBundle<Engine::TextAsset>;
using ShaderVariantBundle = GenericBundle<Engine::TextAsset>;

} // namespace Nimbra
