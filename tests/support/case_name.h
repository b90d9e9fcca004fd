#pragma once
// Test names from the names of a table's cases ("a pipe" -> "a_pipe"), for
// INSTANTIATE_TEST_SUITE_P over cases that have a `name`.
#include <string>

namespace testing_support {

struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    }
};

}  // namespace testing_support
