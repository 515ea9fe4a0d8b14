/*
 * Declares the entry point that binds the in-app products and their services.
 */
#pragma once

namespace Velkor {

class Container;

struct ProductsInstaller {
    static void Install(Container& container);
};

} // namespace Velkor
