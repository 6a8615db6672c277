#pragma once
// Every allocation of the test program, counted (the global operator new is
// replaced in allocations.cpp), so a test can see that a path builds nothing.
namespace tb::test {

long allocations();

}  // namespace tb::test
