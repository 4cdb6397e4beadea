#pragma once

extern "C" {
// status: 0 the file exists, 1 it does not.
int UF_CFI_ask_file_exist(const char* path, int* status);
}
