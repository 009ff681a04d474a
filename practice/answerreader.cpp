#include "answerreader.h"
