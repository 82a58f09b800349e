#pragma once

/// The UTC clock in whole seconds since 1970.
namespace Nimbra::Epoch {

int Current();

/// How far `t1` lies from now, in either direction.
int SecondsElapsed(int t1);
int SecondsElapsed(int t1, int t2);

} // namespace Nimbra::Epoch
