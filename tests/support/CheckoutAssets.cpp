// Test and benchmark programs read the checkout's assets folder unless a fixture chooses another.
#include "engine/assets/DataAssets.h"

namespace {

const bool kCheckoutAssets = [] {
    engine::DataAssets::SetRoot(SOULMARCH_ASSETS_DIR);
    return true;
}();

}  // namespace
