// The system's memory-mapping header as it was before the page-out advice existed.
#pragma once
#pragma GCC system_header
#include_next <sys/mman.h>
#undef MADV_PAGEOUT
