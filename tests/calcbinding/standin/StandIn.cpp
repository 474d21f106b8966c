// A library named like the calculation library that offers none of its functions.
extern "C" __attribute__((visibility("default"))) int CxStandIn()
{
    return 0;
}
