/*
 * Gives callers the installed clock, or a static default that trusts no time, so Instance has an
 * object to return.
 */
#include "framework/saving/TrustedTime.h"

#include "engine/core/Installed.h"

namespace paddock {

TrustedTime& TrustedTime::Instance() {
    static TrustedTime untrusted;
    return Installed<TrustedTime>::Or(untrusted);
}

void TrustedTime::Install(TrustedTime* time) {
    Installed<TrustedTime>::Install(time);
}

TrustedTime::~TrustedTime() {
    Installed<TrustedTime>::Leave(this);
}

} // namespace paddock
