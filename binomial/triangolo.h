#pragma once

#include "shell/childform.h"

// The binomial window.
class Tbinomio : public ChildForm
{
    Q_OBJECT

public:
    explicit Tbinomio(ChildHost &host);
};
