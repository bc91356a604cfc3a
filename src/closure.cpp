// closure: sweeps over a working copy of F. A dependency fires against the set as it stood
// when the sweep began, and is removed once it has fired.
#include "closure.h"

AttributumSetT lezaras(const FuggosegSetT& F, const AttributumSetT& X) {
  FuggosegSetT G = F;
  AttributumSetT X_elozo;
  AttributumSetT X_most = X;
  do {
    X_elozo = X_most;
    for (auto it = G.begin(); it != G.end();) {
      if (MyIsSubSet(it->left, X_elozo)) {
        X_most = unio(X_most, it->right);
        it = G.erase(it);
      } else {
        ++it;
      }
    }
  } while (X_elozo != X_most);
  return X_most;
}
