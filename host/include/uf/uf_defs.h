// Basic types of the procedural interface.
#pragma once

#include <cstdint>

typedef std::uint32_t tag_t;
typedef tag_t* tag_p_t;
typedef int logical;

#define NULL_TAG ((tag_t)0)

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// Unload answers of ufusr_ask_unload.
#define UF_UNLOAD_IMMEDIATELY 1
#define UF_UNLOAD_SEL_DIALOG 2
#define UF_UNLOAD_UG_TERMINATE 3
