#include "dsview/view/dsconfig.h"

namespace dsview {

int DsConfig::lineClr = 1;
int DsConfig::textClr = 2;
int DsConfig::nodeMinLen = 30;

}  // namespace dsview
