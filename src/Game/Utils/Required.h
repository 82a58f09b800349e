#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Data/Json.h"

namespace Game {

/// The asset of a field that scene data must set.
template <class T>
const T& Required(const Engine::Asset<T>& asset) {
    if (!asset)
        throw Engine::DataError{"a field that needs an asset has none"};
    return *asset;
}

} // namespace Game
