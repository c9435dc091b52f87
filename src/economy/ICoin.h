#pragma once

namespace Tandem {

class CoinBean;

// The game mode's coin account.
class ICoin {
public:
    virtual ~ICoin() = default;
    virtual CoinBean* mCoinBean() const = 0;
};

}  // namespace Tandem
