#pragma once

namespace paddock {

/// Has no operations: `ResourceManager` works out every address itself.
class AssetAddressHelper {};

} // namespace paddock
