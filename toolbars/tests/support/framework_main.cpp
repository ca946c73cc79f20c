// The framework's test programs: the framework starts before the tests and stops after them,
// as in the program block.
#include <gtest/gtest.h>

#include "classlib/forms.h"
#include "toolbars/framework.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  cl::Application();
  dk::FrameworkInit();
  cl::Application()->Initialize();
  int result = RUN_ALL_TESTS();
  dk::FrameworkShutdown();
  return result;
}
