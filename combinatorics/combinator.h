#pragma once

#include "shell/childform.h"

// The combinatorics window.
class Tcombina : public ChildForm
{
    Q_OBJECT

public:
    explicit Tcombina(ChildHost &host);
};
