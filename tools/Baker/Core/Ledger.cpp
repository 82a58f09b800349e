/*
 * Stores the ledger as JSON and reads it back, using the one list of JobRecord's fields.
 */
#include "Baker/Core/Ledger.h"

#include <nlohmann/json.hpp>

namespace Baker {

// Loading needs each listed field: a record without one throws, and LoadLedger then returns an
// empty ledger.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(JobRecord, succeeded, version, inputs, outputs)

Ledger LoadLedger(const Path& file) {
    try {
        return nlohmann::json::parse(ReadFile(file)).get<Ledger>();
    } catch (const std::exception&) {
        return {};
    }
}

void SaveLedger(const Path& file, const Ledger& ledger) {
    WriteFile(file, nlohmann::json(ledger).dump());
}

} // namespace Baker
