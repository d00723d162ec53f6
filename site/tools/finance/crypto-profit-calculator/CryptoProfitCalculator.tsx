import { TwoColumnRow } from "../../../frame/widgets";
import { FinancePanels, HighlightBox, HighlightNote, ValueLine, ValueLines } from "../FinancePanels";
import { HeldNumberField, useHeldNumber } from "../HeldNumberField";
import { computeCryptoProfit } from "./cryptoProfit";

export default function CryptoProfitCalculator() {
  const investment = useHeldNumber(1000);
  const buyPrice = useHeldNumber(45000);
  const sellPrice = useHeldNumber(60000);
  const buyFeePercent = useHeldNumber(0.5);
  const sellFeePercent = useHeldNumber(0.5);
  const result = computeCryptoProfit({
    investment: investment.value,
    buyPrice: buyPrice.value,
    sellPrice: sellPrice.value,
    buyFeePercent: buyFeePercent.value,
    sellFeePercent: sellFeePercent.value,
  });

  return (
    <FinancePanels
      inputsLabel="Trade Details"
      inputs={
        <>
          <HeldNumberField label="Total Investment ($)" number={investment} />
          <HeldNumberField label="Buy Price ($)" number={buyPrice} />
          <HeldNumberField label="Sell Price ($)" number={sellPrice} />
          <TwoColumnRow>
            <HeldNumberField label="Buy Fee (%)" number={buyFeePercent} step={0.1} />
            <HeldNumberField label="Sell Fee (%)" number={sellFeePercent} step={0.1} />
          </TwoColumnRow>
        </>
      }
      resultsLabel="Profit & Loss Analysis"
      results={
        <>
          <HighlightBox caption={result.caption} figure={result.figure} tone={result.tone}>
            <HighlightNote tone={result.returnTone}>{result.returnOnInvestment}</HighlightNote>
          </HighlightBox>
          <ValueLines>
            <ValueLine label="Coins Acquired">{result.coinsAcquired}</ValueLine>
            <ValueLine label="Net Sell Value">{result.netSellValue}</ValueLine>
            <ValueLine label="Total Fees Paid" tone="error">
              {result.totalFees}
            </ValueLine>
          </ValueLines>
        </>
      }
    />
  );
}
