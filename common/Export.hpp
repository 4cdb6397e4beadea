// Plug-ins are built with hidden symbols; what the host calls and the dialog classes are exported.
#pragma once

#define ZENTRIK_EXPORT __attribute__((visibility("default")))
