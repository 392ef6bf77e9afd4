#pragma once

#include <cstddef>

/// Asks the system to back a large block that is still untouched with huge pages. Touching a large
/// picture for the first time otherwise costs more in page faults than all the work done on it.
void preferHugePages(void* block, std::size_t size) noexcept;
