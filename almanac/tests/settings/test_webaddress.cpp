// The one address rule for what the program hands to the browser.
#include <gtest/gtest.h>

#include <string>

#include "settings/webaddress.h"

using namespace orvia;

TEST(WebAddress, TheOneAddressRule) {
  struct Case {
    std::string address;
    bool ok;
  } cases[] = {
      {"http://www.example.invalid/", true},
      {"https://updates.orvia.invalid/download.html?v=2#top", true},
      {"HTTP://HOST", true},
      {"http://127.0.0.1:8080/x", true},
      {"http://user@host/", true},
      {"http://[::1]/", true},
      {"", false},
      {"www.example.com", false},
      {"ftp://host/", false},
      {"file:///C:/windows/notepad.exe", false},
      {"C:\\windows\\system32\\calc.exe", false},
      {"mailto:a@b", false},
      {"javascript:alert(1)", false},
      {"http://", false},
      {"http:///path", false},
      {"http://:80/", false},
      {"http://user@/", false},
      {"http://[]/", false},
      {"http://host/a b", false},
      {" http://host/", false},
      {"http://host/\t", false},
      {"http://host/\x7f", false},
      {"http://host/\r\nx", false},
      {"file:C:/x.html", false},
      {"/usr/share/doc/index.html", false},
      {"https://h/" + std::string(2038, 'a'), true},   // 2048 characters
      {"https://h/" + std::string(2039, 'a'), false},  // 2049
  };
  for (const Case& c : cases) EXPECT_EQ(IsWebAddress(c.address), c.ok) << c.address.substr(0, 60);
  // Nothing refused reaches the shell.
  EXPECT_FALSE(OpenWebAddress("file:///C:/windows/notepad.exe"));
  // The build's defaults lie under .invalid and pass the rule.
  EXPECT_TRUE(IsWebAddress(ProductWebAddress()));
  EXPECT_TRUE(IsWebAddress(MakerWebAddress()));
  EXPECT_TRUE(IsWebAddress(BooksWebAddress()));
  EXPECT_TRUE(IsWebAddress(UpdateAddress()));
}
