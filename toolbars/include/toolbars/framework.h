// Start-up and shut-down of the toolbar and menu framework.
#pragma once

namespace dk {

// Runs the framework's units' start-up in order. Call once, after cl::Application() and before
// Initialize() (a unit may add a step to the application's initialisation). A second call does
// nothing.
void FrameworkInit();
// Runs their shut-down in reverse order, after the forms are freed; nothing before FrameworkInit.
void FrameworkShutdown();
bool FrameworkStarted();

}  // namespace dk
