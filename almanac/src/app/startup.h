// The program block's single-instance test and the command line.
#pragma once

#include <string>

// The first command-line argument (quotes removed), upper-cased; empty when there is none.
std::string FirstArgumentUpper(const char* commandLine);

// Creates "QuorvexOrviaMutex". False when another instance runs (or the mutex cannot be made):
// then the message "QuorvexOrvia" has gone to all top-level windows, with wParam 255 for
// "/CLOSE" and 0 otherwise, and the program must end with exit code 0.
bool ClaimSingleInstance(const std::string& firstArgUpper, void** mutexHandle);
void ReleaseSingleInstance(void* mutexHandle);

// The registered message a second start sends.
unsigned OrviaMessage();
