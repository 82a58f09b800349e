/*
 * Sorts a caught exception by rethrowing it and words it for the log.
 */
#include "Engine/Graphics/PictureFault.h"

#include "Engine/Assets/Asset.h"
#include "Engine/Data/Json.h"

#include <new>

namespace Engine {

std::string DescribePictureFault(const AssetFile& file, const std::exception_ptr& thrown) {
    try {
        // The pointer must not be null. `std::bad_alloc` is itself a `std::exception`, so its
        // handler has to stand before the general one.
        std::rethrow_exception(thrown);
    } catch (const DataError& error) {
        return error.what(); // Reading names the file itself.
    } catch (const std::bad_alloc&) {
        return file.path + ": there is not enough memory to read it";
    } catch (const std::exception& error) {
        return file.path + ": " + error.what();
    }
}

} // namespace Engine
