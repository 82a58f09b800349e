/*
 * Loads and saves rows of key and value for the signed-in player, with the work passed through the
 * account's request queue.
 */
#include "Services/Local/LocalCloudSave.h"

#include "Services/Local/LocalAccount.h"

namespace Services {

using namespace Engine;

Task<CloudSave::Record> LocalCloudSave::Load(const std::vector<std::string>& keys) {
    return account.Request([this, keys] {
        Record record;
        // A key without a row is left out of the record, which sets it apart from a key that was
        // saved with an empty value.
        for (const std::string& key : keys) {
            for (const SqlRow& row :
                 account.Cloud().Run("SELECT value FROM saves WHERE player = ? AND key = ?", {account.PlayerId(), key}))
                record[key] = std::get<std::string>(row[0]);
        }
        return record;
    });
}

Task<> LocalCloudSave::ForceSave(const Record& values) {
    return account.Request([this, values] {
        account.Cloud().Transact([&] {
            // Keys that are not in `values` keep their rows.
            for (const auto& [key, value] : values)
                account.Cloud().Run("REPLACE INTO saves VALUES(?, ?, ?)", {account.PlayerId(), key, value});
        });
    });
}

} // namespace Services
