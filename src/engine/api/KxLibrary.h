#pragma once

#include "engine/api/KxInImage.h"
#include "engine/api/KxInSession.h"
#include "engine/api/KxSigned.h"

#include <memory>
#include <vector>

/// The owner of everything that a caller has a handle on.
struct KxLibrary {
    KxSigned<KxLibrary> signature{this};
    std::vector<std::unique_ptr<KxInImage>> statusImages;
    KxInSession::List sessions; ///< The top-level ones, which own their sub-sessions.
    bool faulted = false;       ///< Set by an unexpected failure, and for good.
};
