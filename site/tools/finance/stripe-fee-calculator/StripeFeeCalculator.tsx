import { FeeCalculator, type FeeWording } from "../fees/FeeCalculator";

const STRIPE: FeeWording = {
  modes: [
    { value: "charging", label: "Charging customer" },
    { value: "receiving", label: "Want to receive" },
  ],
  amountLabel: ["Charge Amount ($)", "Desired Net Amount ($)"],
  boxLabel: ["You Receive (Net)", "You Receive (Net)"],
  grossLabel: ["Charge Amount", "Charge Amount"],
  feeLabel: "Stripe Fee",
  netLabel: ["Net Received", "Net Received"],
  defaults: { amount: "100", percentage: "2.9", fixedFee: "0.30" },
};

export default function StripeFeeCalculator() {
  return <FeeCalculator wording={STRIPE} />;
}
