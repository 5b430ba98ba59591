#pragma once

// The base of a test hook that is in force while it exists: the one made last is installed, and
// destroying it uninstalls it. A hook is declared as `class Hook : public InstalledHook<Hook>`.
template <typename Hook>
class InstalledHook {
public:
    InstalledHook(const InstalledHook&) = delete;
    InstalledHook& operator=(const InstalledHook&) = delete;

    // The hook in force, or null when there is none.
    static Hook* installed() { return static_cast<Hook*>(current); }

protected:
    InstalledHook() { current = this; }
    ~InstalledHook()
    {
        if (current == this)
            current = nullptr;
    }

private:
    static inline InstalledHook* current = nullptr;
};
