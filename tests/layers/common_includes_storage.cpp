// Must not compile: the shared helpers see nothing above them.
#include "EntryArray.h"
