#include "diagnosis.h"
