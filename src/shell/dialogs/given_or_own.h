#pragma once

#include <functional>
#include <memory>

// The questions a part asks may come from outside (tests give their own answers); without any,
// the part makes the standard ones and owns them.
namespace rze {

template <typename Questions> class GivenOrOwn {
public:
    // Uses `given` when it is not null, else what `make` makes.
    GivenOrOwn(Questions* given, const std::function<std::unique_ptr<Questions>()>& make)
        : own_(given == nullptr ? make() : nullptr), used_(given != nullptr ? given : own_.get()) {}

    Questions& operator*() const { return *used_; }
    Questions* operator->() const { return used_; }

private:
    std::unique_ptr<Questions> own_;
    Questions* used_;
};

} // namespace rze
