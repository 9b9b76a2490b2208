/*
 * Builds the error thrown when an empty or dead handle is dereferenced, naming the target type in
 * readable form.
 */
#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine::detail {

void ThrowDeadRef(const std::type_info& type) {
    int status = 0;
    // The demangled text is allocated with malloc, hence std::free; if demangling fails, the raw
    // name is used.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    std::free);
    const std::string name = status == 0 && readable ? readable.get() : type.name();
    throw std::logic_error("Ref<" + name + ">: the handle is empty or its object was destroyed");
}

}  // namespace engine::detail
