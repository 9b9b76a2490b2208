#pragma once

#include <exception>

#include "engine/store/Prefs.h"

namespace engine {

// Holds the writes of a scope together in one commit of the store: on leaving the scope they
// are committed, or dropped when the scope is left by an exception.
class PrefsTransaction {
public:
    explicit PrefsTransaction(Prefs& store) : store_(store), exceptions_(std::uncaught_exceptions()) {
        store_.BeginTransaction();
    }
    ~PrefsTransaction() noexcept(false) {
        if (std::uncaught_exceptions() > exceptions_) store_.RollbackTransaction();
        else store_.CommitTransaction();
    }
    PrefsTransaction(const PrefsTransaction&) = delete;
    PrefsTransaction& operator=(const PrefsTransaction&) = delete;

private:
    Prefs& store_;
    int exceptions_;
};

}  // namespace engine
