Software version	DAMPR 1.1
Product Name	Ardelo Suspension Meter
Firmware version	3
Firmware version suffix	12
Serial number	AS-10007
Calibration date	01/02/2026
Calibration due date	01/02/2027
Imperial or metric	Metric
Tests performed since last calibration	42
Date and time of data download	7/12/26 10:45:00 AM
Number of records in file	2
#################################################################
Test #1
Version	3
Test date	07/12/2026
Test time	10:00
Examiner ID	EX0
Customer name	Müller
Vehicle registration	AB-100
Wheels Count	4
Wheel1 Samples	8
Wheel2 Samples	8
Wheel3 Samples	0
Wheel4 Samples	8
###############   TEST#1      WHEEL#0   #######################
WHEEL#0
Version	3
Test date	07/12/2026
Test time	10:10:00
Damping efficiency	33.64
Fundamental Freq.	1.64
No Of Rebounds	5
Shock Result	1
Test duration	8.0
Sampling Rate	200
m	30	12	-3
c	7	13	0
Number of samples	8
Timestamp	X	Y	Z	MAG
00:00.000	-24.510594	35.129459	900.675687	1000.750763
00:00.005	29.076351	43.762934	894.056442	993.396047
00:00.010	-11.535044	-14.252476	885.040966	983.378851
00:00.015	-39.952603	-1.736309	872.450572	969.389524
00:00.020	45.124835	-15.124362	857.446108	952.717898
00:00.025	-5.349411	45.791373	838.823096	932.025662
00:00.030	-35.728426	-41.649190	817.574822	908.416469
00:00.035	-18.979076	-21.728028	794.007775	882.230861
###############   TEST#1      WHEEL#1   #######################
WHEEL#1
Version	3
Test date	07/12/2026
Test time	10:11:00
Damping efficiency	75.26
Fundamental Freq.	1.87
No Of Rebounds	3
Shock Result	3
Test duration	8.0
Sampling Rate	200
m	79	12	-3
c	7	17	0
Number of samples	8
Timestamp	X	Y	Z	MAG
00:00.000	14.911885	5.741353	900.138365	1000.153739
00:00.005	-35.637199	-5.209566	894.681473	994.090526
00:00.010	16.170979	33.856664	885.230332	983.589258
00:00.015	-46.035390	-40.440165	872.755853	969.728726
00:00.020	-9.761151	18.245195	857.612780	952.903089
00:00.025	-10.282219	28.581669	839.025964	932.251071
00:00.030	-24.204540	1.988168	818.269406	909.188229
00:00.035	-4.063851	-38.999447	794.296557	882.551730
###############   TEST#1      WHEEL#3   #######################
WHEEL#3
Version	3
Test date	07/12/2026
Test time	10:13:00
Damping efficiency	67.94
Fundamental Freq.	2.00
No Of Rebounds	1
Shock Result	3
Test duration	8.0
Sampling Rate	200
m	26	12	-3
c	7	11	0
Number of samples	8
Timestamp	X	Y	Z	MAG
00:00.000	25.778036	1.340100	900.037416	1000.041573
00:00.005	-10.799844	43.959276	894.060378	993.400420
00:00.010	31.329627	-9.635143	884.828649	983.142943
00:00.015	-31.400111	31.232252	872.804600	969.782889
00:00.020	-5.306745	29.808141	857.416538	952.685042
00:00.025	-8.158341	-48.084334	839.064077	932.293419
00:00.030	-1.190207	-27.942033	818.028599	908.920666
00:00.035	2.259110	-1.244752	794.010752	882.234169
#################################################################
Test #2
Version	3
Test date	07/12/2026
Test time	10:01
Examiner ID	EX1
Customer name	Customer 2
Vehicle registration	AB-101
Wheels Count	4
Wheel1 Samples	0
Wheel2 Samples	0
Wheel3 Samples	0
Wheel4 Samples	0
