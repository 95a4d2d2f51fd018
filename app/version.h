#pragma once
// The version record of the executable. The product name is also the
// application's title, which heads the message box.

#define QUELBRANO_PRODUCT_NAME "Quelbrano1"
#define QUELBRANO_INTERNAL_NAME "Quelbrano2"
#define QUELBRANO_FILE_VERSION "1.00"
#define QUELBRANO_PRODUCT_VERSION "1.00"
