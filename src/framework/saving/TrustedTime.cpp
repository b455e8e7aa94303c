#include "framework/saving/TrustedTime.h"

namespace paddock {

namespace {

TrustedTime* gInstalled = nullptr;

} // namespace

TrustedTime& TrustedTime::Instance() {
    static TrustedTime untrusted;
    return gInstalled ? *gInstalled : untrusted;
}

void TrustedTime::Install(TrustedTime* time) {
    gInstalled = time;
}

TrustedTime::~TrustedTime() {
    if (gInstalled == this)
        gInstalled = nullptr;
}

} // namespace paddock
