#include "almanac/records.h"
