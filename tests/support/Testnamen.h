#pragma once
// Readable names for the cases of parameterised tests, in place of gtest's
// byte dumps.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace xvktest {

// A case's text as a test name: letters and digits kept (umlauts and ß
// written out), every run of anything else one '_'.
std::string testname(std::string_view text);

// Names the cases by their `name` field.
struct NachName {
    template <class P> std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        return testname(info.param.name);
    }
};

} // namespace xvktest
