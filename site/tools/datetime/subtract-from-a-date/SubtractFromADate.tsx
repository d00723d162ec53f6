import { DateShiftPage } from "../dateShift/DateShiftPage";

export default function SubtractFromADate() {
  return <DateShiftPage direction={-1} />;
}
