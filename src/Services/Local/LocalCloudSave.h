#pragma once

#include "Services/CloudSave.h"

namespace Services {

class LocalAccount;

/// Keeps each player's record in the account's database.
class LocalCloudSave : public CloudSave {
public:
    explicit LocalCloudSave(LocalAccount& signIn) : account(signIn) {}

    Engine::Task<Record> Load(const std::vector<std::string>& keys) override;
    Engine::Task<> ForceSave(const Record& values) override;

private:
    LocalAccount& account;
};

} // namespace Services
