#pragma once

// File specifications the uc45xx calls fill fit MAX_FSPEC_BUFSIZE bytes with the terminating zero.
#define MAX_FSPEC_BUFSIZE 3445
// File types of uc4575 and uc4576: 2 is a part file, whose specification ends in ".prt".
#define UF_CFI_PART_FILE_TYPE 2

#define UF_CFI_err_spec_too_long 1401  // the specification does not fit MAX_FSPEC_BUFSIZE bytes
#define UF_CFI_err_bad_file_type 1402  // the stand-in knows part files only

extern "C" {
// status: 0 the file exists, 1 it does not.
int UF_CFI_ask_file_exist(const char* path, int* status);

// Joins a folder and a file name of that type (".prt" is added to a part name without it) into
// fspec (MAX_FSPEC_BUFSIZE bytes).
int uc4575(const char* dspec, int ftype, const char* fname, char* fspec);
// Splits a file specification into its folder and its file name (each MAX_FSPEC_BUFSIZE bytes).
int uc4576(const char* fspec, int ftype, char* dspec, char* fname);
}
