#pragma once
// Tables of cases whose rows carry a `name`: the test instances and failure messages show that
// name instead of the row's bytes.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kv::test {

template <typename Case>
requires requires(const Case& c) {
    std::string(c.name);
}
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

struct CaseName {
    template <typename Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

} // namespace kv::test
