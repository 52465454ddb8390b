#pragma once
/// Opens store and web links in the way the distribution platform needs.

#include "host/core/SimpleURL.h"

namespace host {

class IURLHandler {
public:
    virtual ~IURLHandler() = default;
    virtual void handleURL(const SimpleURL& link) = 0;
};

}  // namespace host
