/*
 * Opens a mix of addresses through a recording URL handler and checks that each one either reaches
 * the handler or leaves a refusal in the log, and not both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"

using namespace engine;

namespace {

TEST(WebAddresses, OnlyHttpAndHttpsReachTheHandler) {
    std::vector<std::string> opened;
    Application::SetUrlHandler([&](const std::string& url) { opened.push_back(url); });
    LogCapture log;
    struct Case {
        std::string url;
        bool opens;
    };
    for (const Case& c :
         {Case{"https://tracetint.example/privacy", true}, Case{"HTTP://tracetint.example", true},
          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false}, Case{"https://", false},
          Case{"", false}, Case{"mailto:a@b.example", false}}) {
        opened.clear();
        Application::OpenURL(c.url);
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
        EXPECT_EQ(log.Contains("Not opening \"" + c.url + "\": only http and https addresses are opened"),
                  !c.opens)
            << c.url;
    }
    // The handler holds a reference to the local opened, so it is replaced by an empty one before
    // that vector is destroyed.
    Application::SetUrlHandler({});
}

}  // namespace
