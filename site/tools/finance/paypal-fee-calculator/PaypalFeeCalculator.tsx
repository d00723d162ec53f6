import { FeeCalculator, type FeeWording } from "../fees/FeeCalculator";

const PAYPAL: FeeWording = {
  modes: [
    { value: "sending", label: "I'm sending" },
    { value: "receiving", label: "I want to receive" },
  ],
  amountLabel: ["Amount Sending ($)", "Desired Amount to Receive ($)"],
  boxLabel: ["Recipient Gets", "You Receive"],
  grossLabel: ["Amount Sent", "Amount to Charge"],
  feeLabel: "PayPal Fee",
  netLabel: ["Recipient Gets", "You Receive"],
  defaults: { amount: "100", percentage: "2.99", fixedFee: "0.49" },
};

export default function PaypalFeeCalculator() {
  return <FeeCalculator wording={PAYPAL} />;
}
