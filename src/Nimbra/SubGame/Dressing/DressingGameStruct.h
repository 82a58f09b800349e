#pragma once

#include <string>
#include <vector>

namespace Nimbra {

// The results of the dress-up game's operations. In each, `error` is empty on success.

/// What one draw of the gacha has given.
struct GachaResultResponse {
    int token = 0;
    int gachaResult = 0; ///< The id of the dress.
    std::vector<int> dresses;
    bool duplicated = false; ///< The dress was owned already.
    std::string error;
};

struct PlayerSaveData {
    std::vector<int> dresses;
    std::vector<int> backgrounds;
    int currentDress = 0;
    int currentBG = 0;
    int token = 0;
    std::string error;
};

struct AddBackgroundResponse {
    std::vector<int> backgrounds;
    bool duplicated = false;
    std::string error;
};

struct SetCurrentBackgroundResponse {
    int backgroundId = 0;
    std::string error;
};

struct SetCurrentDressResponse {
    int dressId = 0;
    std::string error;
};

struct AddTokenResponse {
    int amount = 0;
    std::string error;
};

} // namespace Nimbra
