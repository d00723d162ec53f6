import {
  CheckOption,
  FieldGroup,
  Select,
  TextArea,
  TextInput,
  TwoColumnRow,
} from "../../../frame/widgets";
import { siteSettings } from "../../../siteSettings";
import type { QrContent, QrDataType, WifiEncryption } from "./qrData";

const ENCRYPTIONS: readonly { value: WifiEncryption; label: string }[] = [
  { value: "WPA", label: "WPA/WPA2" },
  { value: "WEP", label: "WEP" },
  { value: "nopass", label: "None" },
];

function exampleHost(): string {
  try {
    return new URL(siteSettings.qrExampleUrl).hostname || "example.com";
  } catch {
    return "example.com";
  }
}

const EXAMPLE_EMAIL = `name@${exampleHost()}`;

interface QrContentFieldsProps {
  readonly type: QrDataType;
  readonly content: QrContent;
  readonly onChange: (change: Partial<QrContent>) => void;
}

/** The "Content" fields of the chosen data type. */
export function QrContentFields({
  type,
  content,
  onChange,
}: QrContentFieldsProps) {
  const field = (
    label: string,
    key: keyof QrContent,
    props: { placeholder?: string; type?: string } = {},
  ) => (
    <FieldGroup label={label}>
      <TextInput
        {...props}
        value={content[key] as string}
        onValueChange={(value) => onChange({ [key]: value })}
      />
    </FieldGroup>
  );
  const area = (
    label: string,
    key: keyof QrContent,
    rows: number,
    placeholder: string,
  ) => (
    <FieldGroup label={label}>
      <TextArea
        rows={rows}
        placeholder={placeholder}
        value={content[key] as string}
        onValueChange={(value) => onChange({ [key]: value })}
      />
    </FieldGroup>
  );

  switch (type) {
    case "url":
      return field("Website URL", "url", {
        placeholder: siteSettings.qrExampleUrl,
      });
    case "text":
      return area("Text", "text", 4, "Enter any text...");
    case "email":
      return (
        <>
          <TwoColumnRow>
            {field("To Email", "emailTo", {
              placeholder: EXAMPLE_EMAIL,
              type: "email",
            })}
            {field("Subject", "emailSubject", { placeholder: "Email Subject" })}
          </TwoColumnRow>
          {area("Message", "emailMessage", 3, "Message body...")}
        </>
      );
    case "sms":
      return (
        <>
          {field("Phone Number", "smsPhone", {
            placeholder: "+1234567890",
            type: "tel",
          })}
          {area("Message", "smsMessage", 3, "Text message...")}
        </>
      );
    case "phone":
      return field("Phone Number", "phone", {
        placeholder: "+1234567890",
        type: "tel",
      });
    case "wifi":
      return (
        <>
          <TwoColumnRow>
            {field("Network Name (SSID)", "wifiSsid", {
              placeholder: "MyWiFiNetwork",
            })}
            {field("Password", "wifiPassword", {
              placeholder: "Network password",
              type: "password",
            })}
          </TwoColumnRow>
          <FieldGroup label="Encryption">
            <Select
              options={ENCRYPTIONS}
              value={content.wifiEncryption}
              onValueChange={(wifiEncryption) => onChange({ wifiEncryption })}
            />
          </FieldGroup>
          <CheckOption
            checked={content.wifiHidden}
            onCheckedChange={(wifiHidden) => onChange({ wifiHidden })}
          >
            Hidden Network
          </CheckOption>
        </>
      );
    case "vcard":
      return (
        <>
          <TwoColumnRow>
            {field("First Name", "vcardFirstName")}
            {field("Last Name", "vcardLastName")}
          </TwoColumnRow>
          <TwoColumnRow>
            {field("Organization", "vcardOrganization")}
            {field("Phone Number", "vcardPhone", { type: "tel" })}
          </TwoColumnRow>
          <TwoColumnRow>
            {field("Email", "vcardEmail", { type: "email" })}
            {field("Website", "vcardWebsite", { placeholder: "https://" })}
          </TwoColumnRow>
        </>
      );
  }
}
