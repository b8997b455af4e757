#pragma once
// Holds one of the main window's guard flags (Resetting, Updating) for the
// length of a scope, and clears it on the way out, also when the scope ends by
// an error, so the window stays usable.

class FlagGuard {
public:
    explicit FlagGuard(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FlagGuard() { m_flag = false; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& m_flag;
};
